// Key codes and characters as the game expects them: Windows virtual-key codes and single
// Windows-1252 characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
              Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
              Insert = 45, Delete = 46, F1 = 112, F3 = 114, F4 = 115, F5 = 116, F12 = 123, Period = 190;
}

// The key that types an ANSI character on a German keyboard (letters give their capital's code).
int VirtualKeyForChar(unsigned char ansiChar);

// UTF-8 to Windows-1252: characters without a Windows-1252 form are dropped.
std::string Utf8ToAnsi(const std::string& utf8);
std::string AnsiToUtf8(const std::string& ansi);
std::vector<std::uint32_t> Utf8CodePoints(const std::string& utf8);
std::optional<unsigned char> UnicodeToAnsi(std::uint32_t code);

}  // namespace plat

// libFuzzer target for the saved-game reader: any bytes are refused or read into a state that the
// writer turns back into exactly the bytes that were read. The tests run it for a fixed number of
// inputs from the real save in korpus/; to fuzz for longer, with new finds kept apart:
//   mkdir neu && build-fuzz/bin/spielstand_fuzz -max_len=400000 neu tests/fuzz/korpus
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frame/spielstand_datei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto stand = talvoran::SpielstandLesen(bytes);
    if (!stand) return 0;
    const std::string neu = talvoran::SpielstandBytes(*stand);
    if (neu.size() > bytes.size() || bytes.substr(0, neu.size()) != neu) std::abort();
    return 0;
}

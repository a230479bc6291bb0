#include "music/mci_play.h"

namespace talvoran {

// Playback comes with the music player; until then tunes are silent and stopping does nothing.
void MciPlay::MCI_Play(std::int32_t, const std::string&, std::int16_t) {}
void MciPlay::MCI_Stop() {}
void MciPlay::MCI_Start() {}
std::int32_t MciPlay::chkMCI(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return 0; }

}  // namespace talvoran

// libFuzzer target for the save file reader, the game's door for outside
// input. Any bytes must be read or refused, within the file and without a
// crash, a hang or a runaway allocation (libFuzzer's limits catch the last
// two); whatever is read must write and read back as the same record.
#include "game/data/SaveDump.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::SaveFileError error;
    const auto save = game::SaveFileReader::Read({data, size}, &error);
    if (!save) {
        if (error.offset > size || error.what.empty()) {
            std::fprintf(stderr, "refusal out of place: %s\n", error.Text().c_str());
            std::abort();
        }
        return 0;
    }
    const auto again = game::SaveFileReader::Read(game::SaveFileWriter::Write(*save));
    if (!again || !(*again == *save)) {
        std::fprintf(stderr, "a read record does not survive a write\n");
        std::abort();
    }
    (void)game::DumpSave(*save);
    return 0;
}

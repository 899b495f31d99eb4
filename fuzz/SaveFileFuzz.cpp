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
#include <string>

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
    // A record may grow on writing past what the reader takes (a file's
    // shared strings are spelled out): the writer must refuse it then, as the
    // game and the save tool do, and whatever it does write must read back
    // as the same record.
    std::string why;
    const auto written = game::SaveFileWriter::WriteReadable(*save, &why);
    if (!written) {
        if (why.empty()) {
            std::fprintf(stderr, "a refused write gives no reason\n");
            std::abort();
        }
        (void)game::DumpSave(*save);
        return 0;
    }
    const auto again = game::SaveFileReader::Read(*written);
    if (!again || !(*again == *save)) {
        std::fprintf(stderr, "a read record does not survive a write\n");
        std::abort();
    }
    (void)game::DumpSave(*save);
    return 0;
}

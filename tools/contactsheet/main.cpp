// Lays screenshots out as one labelled picture:
//   contactsheet [--columns N] [--cell WxH] OUT.png LABEL=FILE.png ...
// A shot that cannot be read gets its cell crossed out with the reason in its
// label, so a sheet with one broken scene still shows the rest; the exit code
// says whether every shot made it.

#include "LabelFont.h"
#include "SheetImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBackground = 0x202428;
constexpr uint32_t kLabel = 0xF0F0F0;
constexpr uint32_t kBroken = 0xE04040;

// One LABEL=FILE argument; main lets neither part be empty.
struct Shot {
    std::string label;
    std::string file;
};

// Returns the exit code for a bad command line, so main can report and leave in one statement.
int Usage(const char* why) {
    std::fprintf(stderr,
                 "contactsheet: %s\nusage: contactsheet [--columns N] [--cell WxH] OUT.png "
                 "LABEL=FILE.png ...\n",
                 why);
    return 2;
}

// Writes w and h while parsing, so they may have changed even when it returns false.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) {
        return false;
    }
    try {
        size_t used = 0;
        w = std::stoi(s.substr(0, x), &used);
        // stoi stops quietly at the first non-digit, so the count of characters used must reach
        // the x: "18ax320" uses 2 of 3 and is refused.
        if (used != x) {
            return false;
        }
        h = std::stoi(s.substr(x + 1), &used);
        if (used != s.size() - x - 1) {
            return false;
        }
    } catch (...) {
        // stoi throws when there are no digits or the number does not fit an int.
        return false;
    }
    return w >= 16 && h >= 16 && w <= 4096 && h <= 4096;
}

} // namespace

int main(int argc, char** argv) {
    // Zero means not given; the option itself accepts only 1 to 64.
    int columns = 0;
    int cell_w = 180;
    int cell_h = 320;
    std::string out;
    std::vector<Shot> shots;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--columns" && i + 1 < argc) {
            try {
                columns = std::stoi(argv[++i]);
            } catch (...) {
                return Usage("--columns wants a number");
            }
            if (columns < 1 || columns > 64) {
                return Usage("--columns wants 1 to 64");
            }
        } else if (a == "--cell" && i + 1 < argc) {
            if (!ParseSize(argv[++i], cell_w, cell_h)) {
                return Usage("--cell wants WxH, 16 to 4096 each");
            }
        } else if (out.empty()) {
            out = a;
        } else {
            // Splits at the first equals sign, so a file name may contain more of them.
            const size_t eq = a.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == a.size()) {
                return Usage(("'" + a + "' is not LABEL=FILE").c_str());
            }
            shots.push_back({a.substr(0, eq), a.substr(eq + 1)});
        }
    }
    if (out.empty() || shots.empty()) {
        return Usage("an output file and at least one shot are needed");
    }
    if (columns == 0) {
        // Ten shots give the root of 16, so 4 columns and, rounded up below, 3 rows.
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(shots.size()) * 1.6)));
    }
    // More columns than shots would only add empty cells.
    columns = std::min<int>(columns, static_cast<int>(shots.size()));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    // Labels stay readable on a small sheet and in proportion on a big one.
    const int scale = std::max(1, cell_w / 120);
    // Seven font rows plus four spare: the text starts one below the top, leaving three above the
    // picture. A 180-wide cell has scale 1 and a strip of 11 pixels.
    const int label_h = (LabelFont::kHeight + 4) * scale;
    const int pad = 4 * scale;
    // A pitch is one cell with the gap after it; the extra pad in the sheet size is the margin
    // before the first.
    const int pitch_w = cell_w + pad;
    const int pitch_h = cell_h + label_h + pad;
    SheetImage sheet(columns * pitch_w + pad, rows * pitch_h + pad, kBackground);

    int missing = 0;
    for (size_t n = 0; n < shots.size(); ++n) {
        // Fills row by row: with 4 columns, shot 5 lands in column 1 of row 1, counting from zero.
        const int x = pad + static_cast<int>(n % columns) * pitch_w;
        const int y = pad + static_cast<int>(n / columns) * pitch_h;
        SheetImage shot;
        std::string error;
        // Cuts labels before they reach the next cell: 180 pixels at scale 1 hold 30 characters.
        const int max_chars = cell_w / ((LabelFont::kWidth + 1) * scale);
        if (shot.Read(shots[n].file, error)) {
            sheet.Place(shot, x, y + label_h, cell_w, cell_h);
            sheet.Label(shots[n].label.substr(0, max_chars), x, y + scale, scale, kLabel);
        } else {
            // A failed shot is counted and drawn as a marked cell, and the loop goes on.
            ++missing;
            std::fprintf(stderr, "contactsheet: %s: %s\n", shots[n].label.c_str(), error.c_str());
            sheet.Fill(x, y + label_h, cell_w, cell_h, 0x402020);
            // Steps one row down at a time, scaling the column so the line spans the cell's width.
            for (int d = 0; d < std::min(cell_w, cell_h); ++d) {
                sheet.Fill(x + d * cell_w / std::min(cell_w, cell_h), y + label_h + d, scale, scale,
                           kBroken);
            }
            // The cut applies after the note is added, so a long label can push it out and leave
            // only the colour as the sign.
            sheet.Label((shots[n].label + ": NO PICTURE").substr(0, max_chars), x, y + scale, scale,
                        kBroken);
        }
    }
    std::string error;
    if (!sheet.Write(out, error)) {
        std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("contactsheet: %s, %zu shots (%d missing), %d x %d\n", out.c_str(), shots.size(),
                missing, sheet.width(), sheet.height());
    // A sheet with missing shots has been written by now, yet still exits with 1, as a failed
    // write does.
    return missing == 0 ? 0 : 1;
}

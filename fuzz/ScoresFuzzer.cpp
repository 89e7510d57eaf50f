// The profile reader and the Hall of Fame built from it. Properties: the text a profile writes
// reads back to the same text, and a table saved and loaded again is the same table.
#include "FuzzFile.h"

#include "games/GameTable.h"
#include "platform/ProfileFile.h"
#include "scores/ScoreTable.h"

using namespace zimora;

namespace {

// A layout table whose every entry reads as a placeholder ("--- " in it) is erased by design,
// so only the tables the save wrote are compared.
bool SameTables(const ScoreTable& a, const ScoreTable& b, const ProfileFile& saved,
                const std::vector<std::string>& layouts) {
    for (int column = 1; column < kScoreColumns; ++column) {
        const std::string section = a.Section(column, layouts);
        if (section.empty() || !saved.SectionExists(section))
            continue;
        for (int rank = 1; rank <= kRanks; ++rank)
            if (!(a.Entry(rank, column) == b.Entry(rank, column)))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteInput("Hallfame.ini", data, size);
    Result<ProfileFile> file = ProfileFile::Load(path);
    if (!file)
        return 0;
    const std::string text = file->Text();
    const Result<ProfileFile> reread = ProfileFile::Parse(path, text);
    fuzz::Require(reread.ok() && reread->Text() == text, "a written profile reads back the same");

    static const std::vector<std::string> layouts = {"Traditional", "Twin Towers", "Star.shp"};
    ScoreTable table;
    table.SetGameTables(kGameScoreTables);
    table.Load(*file, layouts);
    ProfileFile saved = std::move(file).value();
    table.Save(saved, layouts);
    const Result<ProfileFile> loadedAgain = ProfileFile::Parse(path, saved.Text());
    fuzz::Require(loadedAgain.ok(), "a saved score file reads back");
    ScoreTable again;
    again.SetGameTables(kGameScoreTables);
    fuzz::Require(again.Load(*loadedAgain, layouts).empty(), "a saved table has no unread entry");
    fuzz::Require(SameTables(table, again, *loadedAgain, layouts),
                  "a saved table loads back the same");
    return 0;
}

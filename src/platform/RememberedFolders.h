#pragma once

#include <QString>

#include <array>

namespace hw {

// The folders the file questions start in, one for each kind of file: where the user last
// opened or saved such a file, for as long as the program runs. The application makes one and
// hands it to the windows that ask about files.
class RememberedFolders {
public:
    enum class Kind {
        Scenarios,   // scenario files, opened, saved or added to a comparison
        Reports,     // the report saved as PDF
        Comparisons, // the Compare Scenarios window's exports
        Tables,      // the net-worth window's table and ledger exports
    };

    // Where a question about `kind` starts: the remembered folder, else the user's documents
    // folder where there is one, else the home folder. The first answer is kept, so later
    // questions start there too. What is returned always exists: for a folder that has gone,
    // the nearest one above it.
    QString folder(Kind kind);
    // Remembers the folder holding `filePath` for `kind`.
    void rememberFolderOf(Kind kind, const QString& filePath);

private:
    std::array<QString, 4> m_folders;
};

} // namespace hw

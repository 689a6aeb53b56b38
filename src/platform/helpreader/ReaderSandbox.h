#pragma once

namespace hw {

// The help reader's fence around chmlib, which a damaged or hostile help file may take over:
// once entered, the process can read files, write to the pipes it has and use memory, and
// nothing else. Opening a file for writing, sockets of every kind, starting programs, making
// processes and signalling others all fail with EPERM. No-new-privileges is set too, so that
// nothing it could still start would run with more rights. The program that starts the reader
// adds what it can from outside (an empty environment, the root folder, a process group of its
// own that goes as a whole, limits on time and memory).
class ReaderSandbox {
public:
    // False when the fence could not be put up; the reader then reads nothing.
    static bool enter();
};

} // namespace hw

#pragma once

#include <iosfwd>
#include <string>

namespace grim {

// `grimstake --dump-save FILE`: prints a save file as JSON. Returns the process exit code:
// 0 after printing, 1 with one line on `err` when the file cannot be read as a save.
class SaveDump {
public:
    static int Run(const std::string& file);
    static int Run(const std::string& file, std::ostream& out, std::ostream& err);
};

}  // namespace grim

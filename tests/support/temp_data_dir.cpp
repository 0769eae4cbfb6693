/*
 * Creates a uniquely named folder and makes it the data folder for the object's lifetime; the
 * destructor drops the override before deleting the folder.
 */
#include "support/temp_data_dir.hpp"

#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "platform/system.hpp"

namespace grim::test {

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grim-test-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so `path_` can only be taken afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
    DataFolder::SetOverride(path_);
}

TempDataDir::~TempDataDir() {
    DataFolder::Reset();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace grim::test

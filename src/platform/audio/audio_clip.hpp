#pragma once

#include <string>

namespace grim {

// A sound as data: which file and how long it plays at pitch 1. The length comes from the
// file's header, so headless runs know when a sound ends without decoding it.
class AudioClip {
public:
    int id = -1;
    std::string name;  // resource path as asked for
    std::string file;  // resolved file on disk
    double length = 0;  // seconds; 0 when the header could not be read
};

}  // namespace grim

#pragma once
// The places the choosers' drive list offers: the user's home folder, the root of the file
// system and every mounted medium (USB sticks, cards, discs).

#include <cstddef>
#include <string>
#include <vector>

namespace lumika {

struct Place {
    std::string path;    // a folder in the choosers' form (see folder_paths.h)
    std::string caption; // what the drive list shows
};

// The mount points of removable and extra media in a mount table in the form of /proc/mounts:
// those under /media, /run/media and /mnt, in the table's order, each once.
std::vector<std::string> MediaMounts(const std::string& mountTable);

// Home first, then the root, then the media.
std::vector<Place> PlacesOf(const std::string& home, const std::vector<std::string>& media);

// The place that holds `folder`: the one with the longest path that `folder` lies inside;
// 0 when none does.
std::size_t PlaceOf(const std::vector<Place>& places, const std::string& folder);

// The places of this machine: $HOME and the media mounted now.
std::vector<Place> SystemPlaces();

} // namespace lumika

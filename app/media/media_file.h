// Reading the files the pack tools take in: packs, pictures and sounds someone else left in a
// folder, through the program's one reader of outside files, with messages in the tools' words.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarrion {

// The whole file, when it is a regular file (a link to one is fine) of at most maxBytes. A FIFO,
// device or folder fails at once, without waiting for a writer; error says which file and why.
bool ReadMediaFile(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& bytes, std::string& error);

// "3 MiB", or "1200 bytes" below a MiB: sizes in messages.
std::string SizeText(std::size_t bytes);

}  // namespace quarrion

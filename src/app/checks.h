#pragma once
// The structure checks run before every analysis: a joint sequence the analysis can handle,
// and one member fewer than joints. They only produce the messages, in the order the user
// sees them; the main window shows them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app {

// The joint-sequence messages for the text of the joint file.
std::vector<std::string> jointMessages(std::string_view jointText);
// The member-count message (none or one) for the texts of the joint and member files.
std::vector<std::string> memberMessages(std::string_view jointText, std::string_view memberText);

// The same, reading the working files of the folder.
std::vector<std::string> checkJoints(const std::filesystem::path& folder);
std::vector<std::string> checkMembers(const std::filesystem::path& folder);

} // namespace corvane::app

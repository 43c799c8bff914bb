#pragma once
// Addresses of the server's pages. Pages named from server text (member numbers, project
// identifiers, message files) are built only from safe parts and always lie in the public folder.

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The page under the public folder: each folder part and the file's stem made of letters,
// digits, "_", "-", "[" and "]", the file ending in one ".htm"; the parts percent-encoded.
// Empty when a part is not safe or the folder is not an https address.
std::string PublicPage(std::string_view publicPageBase, const std::vector<std::string>& folders,
                       std::string_view file);

// The page of a message's file ("project/file.htm") in the block's folder; empty when unsafe.
std::string MessageFilePage(std::string_view publicPageBase, std::string_view block,
                            std::string_view messageFile);

}  // namespace tesk

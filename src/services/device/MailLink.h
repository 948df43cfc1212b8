/// Builds "mailto:" links.
#pragma once

#include <string>
#include <string_view>

namespace Corvane {

/// Subject and body are percent-encoded, so no text can end them early or add a header.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace Corvane

#pragma once

#include <string>

namespace tandrel {

// The destination's own folder with the name "<base> (<number>).pdf", where a destination that
// is itself such an alternative counts on from its number: "Report (2).pdf" is followed by
// "Report (3).pdf", not by "Report (2) (2).pdf".
class AlternativeNames {
public:
    explicit AlternativeNames(const std::string& destination);

    // The next name, each call one number on.
    std::string take();

private:
    std::string folder_;
    std::string base_;
    long next_ = 2;
};

} // namespace tandrel

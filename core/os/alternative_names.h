#pragma once

#include <string>

namespace tandrel {

// The names a merge may take in the destination's folder when the destination is taken: the
// numbered names of `numbered_from` (the name the caller picked the destination from, "out.pdf"
// for a picked "out (3).pdf"; the destination's own name when empty), by the same rule that
// picked it, from 2 upward and without the destination itself.
class AlternativeNames {
public:
    AlternativeNames(const std::string& destination, const std::string& numbered_from);

    // The next name, each call one number on.
    std::string take();

private:
    std::string destination_;
    std::string folder_;
    std::string name_;
    long long next_ = 2;
};

} // namespace tandrel

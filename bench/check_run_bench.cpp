// Times the check run (open, decrypt if needed, count pages) over a folder of PDFs.
// Usage: check_run_bench FOLDER [ROUNDS]
#include "core/pdf/file_check.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Collects the folder's .pdf paths, hands the whole list to check_files once per round, and prints
// the median time with the last round's accepted count. Subfolders are not searched, and the
// extension match is case-sensitive, so X.PDF is left out.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: check_run_bench FOLDER [ROUNDS]\n");
        return 2;
    }
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() == ".pdf")
            paths.push_back(entry.path().string());
    }
    // directory_iterator promises no order; sorting gives each run the same sequence.
    std::sort(paths.begin(), paths.end());
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 5;
    std::vector<double> seconds;
    std::size_t accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = tandrel::check_files(paths);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count());
        accepted = result.accepted.size();
    }
    std::sort(seconds.begin(), seconds.end());
    // With 5 rounds this is index 2, the third fastest; with 4 it is the slower of the middle two.
    const double median = seconds[seconds.size() / 2];
    std::printf(
        "check run: %zu files (%zu accepted), median of %d rounds %.3f s, %.3f ms per file\n",
        paths.size(), accepted, rounds, median,
        1000.0 * median / static_cast<double>(paths.size()));
    return 0;
}

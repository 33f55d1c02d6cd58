#pragma once

// Small PDFs built with qpdf for the tests, and readers that look at what came out.

#include <map>
#include <string>
#include <vector>

namespace fixtures {

enum class Encryption { None, Rc4_40, Rc4_128, Aes128, Aes256 };

struct Field {
    std::string name;
    std::string value;
    std::string font_key = "/F1";        // name in the form's /DR /Font
    std::string base_font = "Helvetica"; // what that name means in this document
    int page = 0;
};

struct Spec {
    std::string label = "A"; // page k shows the text "<label>-<k>" (k from 1)
    int pages = 1;
    std::vector<Field> fields;
    bool link_first_to_last = false; // a link annotation on page 1 going to the last page
    Encryption encryption = Encryption::None;
    std::string user_password; // empty: opens without asking
};

// Writes the described PDF to `path`.
void write_pdf(const std::string& path, const Spec& spec);

// The text shown on each page, in page order ("A-1", "A-2", ...).
std::vector<std::string> page_texts(const std::string& path);

// Fully qualified field names and their values.
std::map<std::string, std::string> field_values(const std::string& path);

// For each field: the BaseFont that its /DA font name resolves to in the form's /DR.
std::map<std::string, std::string> field_fonts(const std::string& path);

// For each page with link annotations: the page index each link's /Dest goes to (-1 for none).
std::vector<std::pair<int, int>> link_targets(const std::string& path);

// An info dictionary entry as text, or "" when absent.
std::string info_entry(const std::string& path, const std::string& key);

// Reads a whole file.
std::string read_bytes(const std::string& path);

void write_bytes(const std::string& path, const std::string& bytes);

} // namespace fixtures

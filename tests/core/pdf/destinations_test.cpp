// Link targets: every GoTo action a source holds is rewritten to name its page, however long
// or looped the chain of actions it sits in.
#include "child_run.h"
#include "core/os/large_stack.h"
#include "core/pdf/destinations.h"
#include "core/pdf/merge.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "small_stack.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <set>

using namespace tandrel;
using fixtures::ChainFrom;
using Strings = std::vector<std::string>;

namespace {

QPDFObjectHandle chain_start(QPDF& pdf, ChainFrom from) {
    auto pages = pdf.getAllPages();
    auto link = pages.at(0).getKey("/Annots").getArrayItem(0);
    switch (from) {
    case ChainFrom::LinkAction:
        return link.getKey("/A");
    case ChainFrom::AdditionalAction:
        return link.getKey("/AA").getKey("/E");
    case ChainFrom::OutlineAction:
        return pdf.getRoot().getKey("/Outlines").getKey("/First").getKey("/A");
    }
    return {};
}

// Walks the chain and counts the actions whose target is the explicit destination of the
// document's one page.
int actions_going_to_the_page(QPDF& pdf, QPDFObjectHandle action) {
    auto pages = pdf.getAllPages();
    const auto page = pages.at(0).getObjGen();
    std::set<QPDFObjGen> seen;
    int count = 0;
    while (action.isDictionary() && seen.insert(action.getObjGen()).second) {
        auto target = action.getKey("/D");
        if (target.isArray() && target.getArrayItem(0).getObjGen() == page)
            ++count;
        action = action.getKey("/Next");
        if (action.isArray())
            action = action.getArrayItem(0);
    }
    return count;
}

} // namespace

TEST(Destinations, LongAndLoopedActionChainsAreRewrittenToTheEnd) {
    struct Case {
        const char* name;
        ChainFrom from;
        bool loop;
    };
    const Case cases[] = {{"link", ChainFrom::LinkAction, false},
                          {"link, looped", ChainFrom::LinkAction, true},
                          {"outline item", ChainFrom::OutlineAction, false},
                          {"additional action", ChainFrom::AdditionalAction, true}};
    constexpr int actions = 8000;
    TempFolder temp;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto path = temp.file("chain.pdf");
        fixtures::write_action_chain_pdf(path, actions, test.from, test.loop);
        // In a child: a lost loop guard must fail here, not hang the test program.
        const auto outcome = run_guarded(
            [&] {
                QPDF pdf;
                pdf.setSuppressWarnings(true);
                pdf.processFile(path.c_str());
                const int before = actions_going_to_the_page(pdf, chain_start(pdf, test.from));
                run_on_stack_of(256 * 1024, [&] { make_destinations_explicit(pdf); });
                const int after = actions_going_to_the_page(pdf, chain_start(pdf, test.from));
                return std::to_string(before) + " -> " + std::to_string(after);
            },
            60, std::size_t{2} << 30);
        ASSERT_FALSE(outcome.timed_out);
        ASSERT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.text, "0 -> " + std::to_string(actions));
    }
}

TEST(Destinations, AMergedChainOfThirtyThousandActionsKeepsItsLink) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    const auto chain = temp.file("chain.pdf");
    fixtures::write_pdf(plain, {.label = "P"});
    fixtures::write_action_chain_pdf(chain, 30000, ChainFrom::LinkAction, false);
    // On the large-stack thread, as the window and tandrel-merge merge: Windows gives the main
    // thread 2 MiB or less, which this chain overflows.
    std::string out;
    run_with_large_stack([&] { out = merge_pdfs({plain, chain}, temp.file("out.pdf")); });
    EXPECT_EQ(fixtures::link_lines(out), (Strings{"1->1"}));
}

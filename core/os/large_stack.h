#pragma once

#include <cstddef>
#include <functional>

namespace tandrel {

// qpdf copies and writes object graphs by recursion, one level per nested object, so a file
// of 100,000 arrays each holding the next one overflows an 8 MiB stack (and Windows' 1 MiB
// one much sooner). 100,000 levels need some 60 MiB; this leaves room for four times as many.
// Reserving it costs address space only: pages are used as the recursion reaches them.
inline constexpr std::size_t LARGE_STACK_BYTES = std::size_t{256} << 20;

// Runs `work` on a new thread with a stack of LARGE_STACK_BYTES and waits for it; whatever
// `work` throws is thrown again here. If no such thread can be made, `work` runs here.
void run_with_large_stack(const std::function<void()>& work);

} // namespace tandrel

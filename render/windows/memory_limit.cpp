#include "render/memory_limit.h"

#include <windows.h>

void limit_memory(std::uint64_t bytes) {
    // Windows has no address-space limit; a job object caps the memory the process commits,
    // which is what a runaway page grows. The job lives as long as the process: its handle is
    // never closed.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limits.ProcessMemoryLimit = static_cast<SIZE_T>(bytes);
    // Failing either leaves the renderer as it was; the window's time limit still holds.
    if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits))
        (void)AssignProcessToJobObject(job, GetCurrentProcess());
}

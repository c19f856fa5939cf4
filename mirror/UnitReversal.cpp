#include "UnitReversal.h"

#include <algorithm>

// x86-64 processors differ in their widest vectors: the routines for AVX2 and AVX-512 are built
// for those instruction sets alone and chosen by what the processor reports when it runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GLIMMOX_X86_VECTORS 1
#include <cstdint>
#include <immintrin.h>
#endif

namespace glimmox {

namespace {

void reversePortable(const char16_t* from, std::size_t count, char16_t* to)
{
    std::reverse_copy(from, from + count, to);
}

#ifdef GLIMMOX_X86_VECTORS

constexpr std::size_t kAvx2Units = 16;   // 16-bit units in a 256-bit vector
constexpr std::size_t kAvx512Units = 32; // and in a 512-bit one
// Vectors handled a pass: more than one keeps the processor's loads and stores in flight.
constexpr std::size_t kVectorsPerPass = 4;

// The units from `to` up to the next multiple of `bytes`, or a whole vector where `to` is there
// already (the first vector has been written by then).
std::size_t unitsToAlignment(const char16_t* to, std::size_t bytes)
{
    const std::size_t past = reinterpret_cast<std::uintptr_t>(to) % bytes;
    return (past == 0 ? bytes : bytes - past) / sizeof(char16_t);
}

// Units [at, at + 16) of the result: the 16 units that end `at` units before the text's end.
[[gnu::target("avx2")]] inline void reverseVectorAvx2(const char16_t* from, std::size_t count,
                                                      char16_t* to, std::size_t at)
{
    const __m256i unitsBackwards =
        _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1, 14, 15, 12, 13, 10,
                         11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
    constexpr int kHalvesSwapped = 0x4E; // 64-bit lanes 2, 3, 0, 1
    const __m256i units =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + count - at - kAvx2Units));
    const __m256i eachHalfReversed = _mm256_shuffle_epi8(units, unitsBackwards);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + at),
                        _mm256_permute4x64_epi64(eachHalfReversed, kHalvesSwapped));
}

// A first vector at the start, then vectors stored at whole vectors' places, then a last one that
// ends at the end: the first and the last overlap their neighbours, and write the same units again.
[[gnu::target("avx2")]] void reverseAvx2(const char16_t* from, std::size_t count, char16_t* to)
{
    constexpr std::size_t kPass = kAvx2Units * kVectorsPerPass;
    if (count < kAvx2Units) {
        reversePortable(from, count, to);
        return;
    }
    reverseVectorAvx2(from, count, to, 0);
    std::size_t at = unitsToAlignment(to, sizeof(__m256i));
    for (; at + kPass <= count; at += kPass) {
        reverseVectorAvx2(from, count, to, at);
        reverseVectorAvx2(from, count, to, at + kAvx2Units);
        reverseVectorAvx2(from, count, to, at + 2 * kAvx2Units);
        reverseVectorAvx2(from, count, to, at + 3 * kAvx2Units);
    }
    for (; at + kAvx2Units <= count; at += kAvx2Units)
        reverseVectorAvx2(from, count, to, at);
    reverseVectorAvx2(from, count, to, count - kAvx2Units);
}

// Units [at, at + 32) of the result: the 32 units that end `at` units before the text's end.
[[gnu::target("avx512bw")]] inline void reverseVectorAvx512(const char16_t* from, std::size_t count,
                                                            char16_t* to, std::size_t at)
{
    const __m512i unitsBackwards =
        _mm512_set_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    const __m512i units = _mm512_loadu_si512(from + count - at - kAvx512Units);
    _mm512_storeu_si512(to + at, _mm512_permutexvar_epi16(unitsBackwards, units));
}

// As reverseAvx2, a 512-bit vector at a time.
[[gnu::target("avx2,avx512bw")]] void reverseAvx512(const char16_t* from, std::size_t count,
                                                    char16_t* to)
{
    constexpr std::size_t kPass = kAvx512Units * kVectorsPerPass;
    if (count < kAvx512Units) {
        reverseAvx2(from, count, to);
        return;
    }
    reverseVectorAvx512(from, count, to, 0);
    std::size_t at = unitsToAlignment(to, sizeof(__m512i));
    for (; at + kPass <= count; at += kPass) {
        reverseVectorAvx512(from, count, to, at);
        reverseVectorAvx512(from, count, to, at + kAvx512Units);
        reverseVectorAvx512(from, count, to, at + 2 * kAvx512Units);
        reverseVectorAvx512(from, count, to, at + 3 * kAvx512Units);
    }
    for (; at + kAvx512Units <= count; at += kAvx512Units)
        reverseVectorAvx512(from, count, to, at);
    reverseVectorAvx512(from, count, to, count - kAvx512Units);
}

// What the processor and the system (which must save the wider registers) both support.
bool runsAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

bool runsAvx512()
{
    return runsAvx2() && __builtin_cpu_supports("avx512bw");
}

#endif

} // namespace

std::vector<UnitReversalRoutine> UnitReversalRoutines()
{
    std::vector<UnitReversalRoutine> routines{{"portable", reversePortable}};
#ifdef GLIMMOX_X86_VECTORS
    if (runsAvx2())
        routines.push_back({"AVX2", reverseAvx2});
    if (runsAvx512())
        routines.push_back({"AVX-512", reverseAvx512});
#endif
    return routines;
}

UnitReversal QuickestUnitReversal()
{
    static const UnitReversal quickest = UnitReversalRoutines().back().reverse;
    return quickest;
}

} // namespace glimmox

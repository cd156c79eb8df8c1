/*
 * Gives the bare names of the working files, without a folder, for callers to join to a working
 * folder as createNFile does. Case varies between names that look alike: BMMax.txt, but
 * UDLBMMAX.txt and PointBMMAX.txt.
 */
#pragma once
// Every working file has exactly one name, letter case included.

namespace corvane::workfiles::names {
inline constexpr const char* Joint = "Joint.txt";
inline constexpr const char* Member = "Member.txt";
inline constexpr const char* Point = "Point.txt";
inline constexpr const char* UDL = "UDL.txt";
inline constexpr const char* CV = "CV.txt";
inline constexpr const char* BM = "BM.txt";
inline constexpr const char* BMMax = "BMMax.txt";
inline constexpr const char* UDLBM = "UDLBM.txt";
inline constexpr const char* PointBM = "PointBM.txt";
inline constexpr const char* UDLBMMAX = "UDLBMMAX.txt";
inline constexpr const char* PointBMMAX = "PointBMMAX.txt";
inline constexpr const char* BeamDim = "BeamDim.txt";
inline constexpr const char* DResult = "DResult.txt";
inline constexpr const char* AreaofS = "AreaofS.txt";
inline constexpr const char* Asvosv = "Asvosv.txt";
// The .tmp names repeat the stem of a .txt name, so a file and its .tmp partner differ only in
// extension. As plain character pointers, the names need a string comparison; == would compare
// addresses.
inline constexpr const char* JointTmp = "Joint.tmp";
inline constexpr const char* MemberTmp = "Member.tmp";
inline constexpr const char* PointTmp = "Point.tmp";
inline constexpr const char* UDLTmp = "UDL.tmp";
inline constexpr const char* BeamDimTmp = "BeamDim.tmp";
inline constexpr const char* BMTmp = "BM.tmp";
inline constexpr const char* CVTmp = "CV.tmp";
} // namespace corvane::workfiles::names

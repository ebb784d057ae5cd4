// The faces' table.
#include "layout/faces.h"

namespace tovrane {

namespace {

// clang-format off
constexpr std::array<FaceSpec, kFaceCount> kFaces{{
    //  family          px  bold   italic underline stretch
    {Family::Window, 11, false, false, false, 100}, // Window
    {Family::Title,  27, true,  false, true,  100}, // BoldUnder27
    {Family::Window, 13, false, false, false, 100}, // Plain13
    {Family::Window, 19, false, false, false,  95}, // Plain19
    {Family::Window, 11, true,  false, false, 100}, // Bold11
    {Family::Window, 13, true,  false, false, 100}, // Bold13
    {Family::Window, 15, true,  false, false,  97}, // Bold15
    {Family::Window, 16, true,  false, false, 100}, // Bold16
    {Family::Window, 20, true,  false, false, 100}, // Bold20
    {Family::Window, 13, false, true,  false, 100}, // Italic13
    {Family::Window, 15, false, true,  false,  96}, // Italic15
    {Family::Window, 15, false, false, true,   83}, // Under15Narrow
    {Family::Window, 15, false, false, true,   87}, // Under15
    {Family::Window, 15, false, false, true,   89}, // Under15Wide
    {Family::Window, 13, true,  false, true,  100}, // BoldUnder13
    {Family::Window, 15, true,  false, true,  100}, // BoldUnder15
    {Family::Window, 16, true,  false, true,  100}, // BoldUnder16
}};
// clang-format on

} // namespace

const std::array<FaceSpec, kFaceCount>& Faces() {
    return kFaces;
}

} // namespace tovrane

#include "window/faces.h"

namespace tovrane {

namespace {

// clang-format off
constexpr std::array<FaceSpec, kFaceCount> kFaces{{
    //  px   bold   italic underline stretch
    {11, false, false, false, 100}, // Window
    {27, true,  false, true,  100}, // BoldUnder27
    {13, false, false, false, 100}, // Plain13
    {19, false, false, false,  95}, // Plain19
    {11, true,  false, false, 100}, // Bold11
    {13, true,  false, false, 100}, // Bold13
    {15, true,  false, false,  97}, // Bold15
    {16, true,  false, false, 100}, // Bold16
    {20, true,  false, false, 100}, // Bold20
    {13, false, true,  false, 100}, // Italic13
    {15, false, true,  false,  96}, // Italic15
    {15, false, false, true,   83}, // Under15Narrow
    {15, false, false, true,   87}, // Under15
    {15, false, false, true,   89}, // Under15Wide
    {13, true,  false, true,  100}, // BoldUnder13
    {15, true,  false, true,  100}, // BoldUnder15
    {16, true,  false, true,  100}, // BoldUnder16
}};
// clang-format on

} // namespace

const std::array<FaceSpec, kFaceCount>& Faces() {
    return kFaces;
}

QFont FaceFont(const FaceSpec& face) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    if (face.stretch != 100)
        font.setStretch(face.stretch);
    return font;
}

QFont FaceFont(Face face) {
    return FaceFont(kFaces[static_cast<std::size_t>(face)]);
}

QFont WindowFont() {
    return FaceFont(Face::Window);
}

} // namespace tovrane

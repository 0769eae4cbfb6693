/*
 * Gives names to the tag bytes of the save file's binary format and answers three questions about
 * a primitive type: its size, its name and whether a raw byte is one at all. The enumerators'
 * values are the bytes in the file itself, so renumbering one would break reading and writing of
 * existing files.
 */
#pragma once

#include <cstdint>

// Constants of the binary object format the save file uses (MS-NRBF), as published.
namespace grim::nrbf {

// The byte that starts each record and decides how the bytes after it are laid out. The values
// jump from 17 to 21, so a plain range test does not prove that a byte is a record type.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// The kind of a class member or array element. Primitive and PrimitiveArray do not fix the
// element's size by themselves; a PrimitiveType is needed for that.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Numbering starts at 1 and skips 4, the gap IsPrimitiveType has to exclude.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Each offset form is its plain form plus 3 (Rectangular 2, RectangularOffset 5) and also carries
// lower bounds for its dimensions.
enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Bytes of a fixed-size primitive value; 0 for the variable-size ones (Char, Decimal, String)
// and for values that are not primitive types at all.
constexpr int FixedSize(PrimitiveType t) {
    // Lets a caller work out an array's length in bytes from its element count: 20 Int32 values
    // take 20 * 4 = 80. A result of 0 must be tested for first, because it means no such product
    // exists, not that the value is empty. Null falls under the default as well.
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// Meant for readable text, so it accepts any byte cast to the enum; 4 or 200 gives "unknown". The
// switch has no default, which lets a compiler warn about an enumerator left out.
constexpr const char* Name(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "unknown";
}

// Takes the raw byte so that it can be tested before the cast to PrimitiveType. 13 passes; 0, 4
// and 19 do not. Passing does not imply a fixed size: 18 (String) is valid here, yet FixedSize
// gives 0 for it.
constexpr bool IsPrimitiveType(uint8_t v) {
    return (v >= 1 && v <= 18) && v != 4;
}

// The type name of a two-dimensional Boolean array, as SystemClass additional info.
inline constexpr const char* kBoolGridTypeName = "System.Boolean[,]";

}  // namespace grim::nrbf

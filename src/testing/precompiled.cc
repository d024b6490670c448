// Holds the precompiled header every test file is compiled with (GoogleTest
// and the standard library's most used parts); it compiles to nothing.

// Sanitizer builds only: the leak checker's list of leaks that are not ours. Two libraries
// the game needs keep memory to the end of the run that no call can give back: SDL_image's
// SVG loader (the parser state of a picture it refuses) and the GL driver behind the window
// (its context, shader and extension strings). Each entry names the library's own functions
// or files, so a leak of the game's, even of an SDL object the game forgot to free, is still
// reported. The entries match where a stack names those frames (the GL driver stays loaded
// to the end for that, see SdlWindow; the SVG loader is also fenced at its one call, see
// SdlSpriteDecoder, as the default fast stacks skip its frames). Linked straight into every
// executable that uses the SDL backend.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:IMG_LoadSizedSVG_RW\n"
           "leak:IMG_LoadSVG_RW\n"
           "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libgallium\n"
           "leak:_dri.so\n";
}

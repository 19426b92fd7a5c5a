// The screens library is built from the other subsystems' screen files; this file keeps it a
// valid library while none exist.
namespace sh::screens_anchor {
int linked = 0;
}  // namespace sh::screens_anchor

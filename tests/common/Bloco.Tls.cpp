// A library opened at run time whose thread-local storage is one block of 40
// bytes, as large as the Firebird engine's: the way-out test places that
// block where the memory checker's runtime once misread it.
extern "C" __attribute__((visibility("default"))) char *blocoLocal()
{
    static thread_local char bloco[40];
    return bloco;
}

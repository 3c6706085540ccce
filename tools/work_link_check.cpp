// Built only to be linked: see tools/CMakeLists.txt.
int main() { return 0; }

// Library the test export depends on: it is found only beside the export,
// so the export loads only when its own folder is searched for dependencies.
extern "C" __declspec(dllexport) int ZorDependencyValue() { return 42; }

// gerolan-cli: the engine without windows, for scripts and batch work.
int main() { return 0; }

// divisors-exit: a program that only exits, the floor of any start.
int main() { return 0; }

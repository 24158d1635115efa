// The process entry: hands over to the driver, then checks the streams.
#include "driver.h"
#include "failure.h"

int main() { return func_finish(func_main()); }

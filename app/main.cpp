#include <cstdio>

int main() {
    std::puts("getaway");
    return 0;
}

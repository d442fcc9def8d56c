// The shared library holds nothing of its own: vorda_core is linked in whole.

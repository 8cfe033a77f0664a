"""One module per group of the asset tree; each has build(tree)."""

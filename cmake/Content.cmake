# The bake turns content/ into build/content, which the programs find beside themselves.

# Bakes content/ into what the game loads.

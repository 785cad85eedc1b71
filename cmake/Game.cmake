# The libraries and programs.

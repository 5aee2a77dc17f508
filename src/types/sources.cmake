# Shared enumerations and small records that every layer names.
# Nothing to compile: the folder holds headers only.

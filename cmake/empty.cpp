// An empty floor still needs one source.

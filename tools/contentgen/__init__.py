"""The pieces of tools/generate_content.py: layout, node helpers, and one module per kind of content."""

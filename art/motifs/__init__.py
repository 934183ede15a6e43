"""Drawings that several sheets of the interface share."""

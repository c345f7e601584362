#!/usr/bin/python3
"""Usage: describe_file.py FILE

Reads a model file with meshio, or with VTK where meshio falls short, and prints for each block its
points, its cells as COUNTxCORNERS, and its arrays.
"""

import collections
import pathlib
import sys

import numpy


def show(label, values):
    print(label + ":", *(f"{value:g}" for value in numpy.ravel(values)))


def show_geometry(points, cell_sizes):
    show("points", points)
    counts = sorted(collections.Counter(cell_sizes).items())
    print("cells:", *(f"{count}x{size}" for size, count in counts))


def describe_with_meshio(path):
    import meshio

    mesh = meshio.read(path)
    show_geometry(mesh.points, (len(cell) for block in mesh.cells for cell in block.data))
    if "medit:ref" in mesh.cell_data:
        show("references", numpy.concatenate(mesh.cell_data["medit:ref"]))


def describe_vtk_block(block):
    from vtkmodules.util.numpy_support import vtk_to_numpy

    if block.IsA("vtkPolyData"):  # Its GetCell refuses a face of two points.
        lists = block.GetLines(), block.GetPolys()
        sizes = (cells.GetCellSize(i) for cells in lists for i in range(cells.GetNumberOfCells()))
    else:
        cells = range(block.GetNumberOfCells())
        sizes = (block.GetCell(cell).GetNumberOfPoints() for cell in cells)
    show_geometry(vtk_to_numpy(block.GetPoints().GetData()), sizes)
    for data in block.GetPointData(), block.GetCellData():
        for array in map(data.GetArray, range(data.GetNumberOfArrays())):
            show(array.GetName(), vtk_to_numpy(array))


def describe_with_vtk(path):
    from vtkmodules.vtkIOGeometry import vtkOBJReader, vtkTecplotReader
    from vtkmodules.vtkIOLegacy import vtkUnstructuredGridReader
    from vtkmodules.vtkIOPLY import vtkPLYReader

    readers = {
        ".dat": vtkTecplotReader,
        ".obj": vtkOBJReader,
        ".ply": vtkPLYReader,
        ".vtk": vtkUnstructuredGridReader,
    }
    reader = readers[path.suffix]()
    reader.SetFileName(str(path))
    if reader.IsA("vtkDataReader"):  # It would keep only the first array of point scalars.
        reader.ReadAllScalarsOn()
    reader.Update()
    output = reader.GetOutput()
    if output.IsA("vtkMultiBlockDataSet"):
        for index in range(output.GetNumberOfBlocks()):
            describe_vtk_block(output.GetBlock(index))
    else:
        describe_vtk_block(output)


if __name__ == "__main__":
    file = pathlib.Path(sys.argv[1])
    (describe_with_meshio if file.suffix in (".mesh", ".stl") else describe_with_vtk)(file)

# The physics bench's scene in the peer engine: a ground slab, 20 x 20 buildings on a 9 m grid and
# crates dropped over them from the same spots as in PhysicsBench.cpp, stepped 150 times at 0.02 s.
# Prints "peer step, N bodies: X ms": the mean of the engine's own physics-process monitor, one
# physics step a frame (the whole frame also draws to a window, which is left out).
extends SceneTree

const GRID = 20
const SPACING = 9.0
const STEPS = 150

var bodies = 300
var frame = 0
var physics_seconds = 0.0

func add_box(mass, at, half):
	var body
	if mass > 0:
		body = RigidBody.new()
		body.mass = mass
	else:
		body = StaticBody.new()
	var shape = CollisionShape.new()
	var box = BoxShape.new()
	box.extents = half
	shape.shape = box
	body.add_child(shape)
	body.translation = at
	get_root().add_child(body)

func _init():
	for a in OS.get_cmdline_args():
		if a.begins_with("--bodies="):
			bodies = int(a.split("=")[1])
	var extent = GRID * SPACING
	add_box(0, Vector3(0, -0.5, 0), Vector3(extent * 0.5 + 10, 0.5, extent * 0.5 + 10))
	for x in range(GRID):
		for z in range(GRID):
			var h = 4.0 + float((x * 7 + z * 13) % 5) * 3.0
			add_box(0, Vector3(x * SPACING - extent * 0.5, h * 0.5, z * SPACING - extent * 0.5), Vector3(3, h * 0.5, 3))
	for i in range(bodies):
		var col = i % 60
		var layer = i / 60
		add_box(1.0, Vector3(float(col % 10) * 4.5 - 20.0, 22.0 + layer * 2.5, float(col / 10) * 4.5 - 12.0), Vector3(0.5, 0.5, 0.5))

func _idle(delta):
	frame += 1
	if frame > 2:
		physics_seconds += Performance.get_monitor(Performance.TIME_PHYSICS_PROCESS)
	if frame == 2 + STEPS:
		print("peer step, %d bodies: %.3f ms" % [bodies, physics_seconds * 1000.0 / STEPS])
		return true
	return false

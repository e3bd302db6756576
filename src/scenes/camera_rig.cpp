/*
 * Puts a camera and the component that fits it on one object, returning the camera.
 */
#include "scenes/camera_rig.h"

#include "platform/camera.h"
#include "shell/aspect_fit_camera.h"

Camera& AddMainCamera(Scene& s) {
    GameObject& o = s.Create("Main Camera");
    Camera* cam = o.AddComponent<Camera>();
    cam->orthographicSize = 960;
    o.AddComponent<AspectFitCamera>()->targetCamera = cam;
    return *cam;
}

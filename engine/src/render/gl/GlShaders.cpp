/*
 * Holds the GLSL text of the renderer's programs and turns a vertex and fragment pair into a
 * linked GL program. Mesh shading and the depth pass share the light matrix: the depth pass
 * renders through it, and the mesh shader projects each point with it again to look up the shadow.
 * Sky needs no vertex data, while quads bring their colour and uv per vertex. BuildProgram runs
 * both stages through Compile, then links; a failure at any step returns 0 and leaves the driver's
 * log in outError. A GL context must be current during the build.
 */
#include "render/gl/GlShaders.h"

#include <vector>

namespace eng::gl
{

// vLocal passes the untransformed position on, so a pattern sticks to the mesh as it moves.
// Normals get a matrix of their own because uneven scale in uModel would tilt them off the
// surface. vLight stays homogeneous here and is divided by w per fragment.
const char* const cMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLocal;
out vec4 vLight;
void main()
{
	vec4 world = uModel * vec4(aPosition, 1.0);
	vWorld = world.xyz;
	vNormal = mat3(uNormalMatrix) * aNormal;
	vColor = aColor;
	vLocal = aPosition;
	vLight = uLightViewProjection * world;
	gl_Position = uViewProjection * world;
}
)";

// Vertex alpha is a switch, not opacity: above 0.5 the vertex colour wins and the pattern is
// skipped, otherwise the material colour and pattern apply. In Shadow, points outside the map
// count as lit, and the bias grows from 1.5 texels facing the sun to 4 edge-on to stop
// self-shadowing; nine lookups are averaged to soften the edge. Emission is added before fog, so
// distance hides glow too, even on unlit surfaces. With a fog range of 10 to 50, a point 30 away
// gets half fog.
const char* const cMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vLocal;
in vec4 vLight;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uFog;
uniform vec4 uMaterialColor;
uniform int uPattern;
uniform vec4 uPatternColor;
uniform float uPatternScale;
uniform float uSmoothness;
uniform vec3 uEmission;
uniform int uUnlit;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;
uniform float uShadowTexel;
out vec4 fragColor;

float Hash(vec3 p)
{
	p = fract(p * 0.3183099 + 0.1);
	p *= 17.0;
	return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float ValueNoise(vec3 p)
{
	vec3 i = floor(p);
	vec3 f = fract(p);
	f = f * f * (3.0 - 2.0 * f);
	return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
	           mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

float PatternAmount(vec3 p)
{
	if (uPattern == 1) return step(0.5, fract(p.y));
	if (uPattern == 2) return mod(floor(p.x) + floor(p.y) + floor(p.z), 2.0);
	if (uPattern == 3) return 1.0 - step(0.28, length(fract(p.xz) - 0.5));
	if (uPattern == 4) return smoothstep(0.45, 0.6, ValueNoise(p));
	return 0.0;
}

float Shadow(vec3 normal, vec3 toSun)
{
	if (uShadows == 0) return 1.0;
	vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
	if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
	float bias = uShadowTexel * (1.5 + 2.5 * (1.0 - max(dot(normal, toSun), 0.0)));
	float lit = 0.0;
	for (int x = -1; x <= 1; ++x)
		for (int y = -1; y <= 1; ++y)
			lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
	return lit / 9.0;
}

void main()
{
	vec3 base = vColor.a > 0.5 ? vColor.rgb : uMaterialColor.rgb;
	if (vColor.a <= 0.5 && uPattern != 0)
		base = mix(base, uPatternColor.rgb, PatternAmount(vLocal * uPatternScale));
	vec3 color = base;
	if (uUnlit == 0)
	{
		vec3 n = normalize(vNormal);
		if (!gl_FrontFacing) n = -n;
		vec3 toSun = -normalize(uSunDirection);
		vec3 toEye = normalize(uCameraPosition - vWorld);
		float lit = Shadow(n, toSun);
		float diffuse = max(dot(n, toSun), 0.0);
		vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * uAmbient;
		vec3 h = normalize(toSun + toEye);
		float specular = pow(max(dot(n, h), 0.0), mix(8.0, 96.0, uSmoothness)) * uSmoothness * 0.6;
		// A soft rim keeps dark figures readable against dark ground.
		float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.12;
		color = base * (ambient + uSunColor * diffuse * lit) + uSunColor * specular * lit + rim * uSkyColor;
	}
	color += uEmission;
	if (uFog != 0)
	{
		float f = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
		color = mix(color, uFogColor, f);
	}
	fragColor = vec4(color, 1.0);
}
)";

// Position sits at location 0 as in the mesh program, so the same vertex layout serves both. The
// matrix must equal the one given to the mesh pass, or shadows land in the wrong place.
const char* const cDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty because the rasteriser writes depth without any colour output.
const char* const cDepthFragment = R"(#version 330 core
void main() {}
)";

// Builds one oversized triangle from the vertex index: 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3),
// which covers the screen without a vertex buffer. Depth sits just inside the far plane so the sky
// is not clipped and nearer geometry stays in front.
const char* const cSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main()
{
	vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
	vNdc = p;
	gl_Position = vec4(p, 0.999999, 1.0);
}
)";

// Rebuilds the view ray of each pixel from the camera axes and the half-angle tangents. Below the
// horizon the ground colour is fully reached at d.y = -1/6. The sun is a tight disc (power 900)
// plus a wide, faint glow (power 12); its direction is negated because it points away from the
// sun.
const char* const cSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uTanHalf;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main()
{
	vec3 d = normalize(uForward + uRight * vNdc.x * uTanHalf.x + uUp * vNdc.y * uTanHalf.y);
	vec3 color = d.y >= 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.55)) : mix(uHorizon, uGround, min(-d.y * 6.0, 1.0));
	float sun = max(dot(d, -normalize(uSunDirection)), 0.0);
	color += uSunColor * (pow(sun, 900.0) * 2.0 + pow(sun, 12.0) * 0.12);
	fragColor = vec4(color, 1.0);
}
)";

const char* const cQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main()
{
	vColor = aColor;
	vUv = aUv;
	gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A sprite is opaque up to uv length 0.55 and gone at 1; at 0.775 it has half its alpha. Corners
// beyond the circle are discarded.
const char* const cQuadFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main()
{
	// Round sprites fade out toward their edge; lines carry uv 0 and stay solid.
	float edge = 1.0 - smoothstep(0.55, 1.0, length(vUv));
	if (edge <= 0.0) discard;
	fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

namespace
{

// On failure the shader is deleted here, so the caller owns a shader just when the result is not
// 0.
GLuint Compile(GLenum type, const char* source, std::string& outError)
{
	const GLuint shader = glCreateShader(type);
	glShaderSource(shader, 1, &source, nullptr);
	glCompileShader(shader);
	GLint ok = 0;
	glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
	if (ok == GL_FALSE)
	{
		GLint length = 0;
		glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
		// A driver may report a log length of 0; one zeroed byte still makes log.data() a valid
		// empty string.
		std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
		glGetShaderInfoLog(shader, length, nullptr, log.data());
		outError = log.data();
		glDeleteShader(shader);
		return 0;
	}
	return shader;
}

} // namespace

GLuint BuildProgram(const char* vertex, const char* fragment, std::string& outError)
{
	const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, outError);
	// Skipping the second stage after a failed first one keeps the vertex log in outError.
	const GLuint fs = vs != 0 ? Compile(GL_FRAGMENT_SHADER, fragment, outError) : 0;
	if (fs == 0)
	{
		// GL ignores a delete of 0, so this covers a failure in either stage.
		glDeleteShader(vs);
		return 0;
	}
	const GLuint program = glCreateProgram();
	glAttachShader(program, vs);
	glAttachShader(program, fs);
	glLinkProgram(program);
	// The shaders are attached, so GL only marks them here and frees them along with the program.
	glDeleteShader(vs);
	glDeleteShader(fs);
	GLint ok = 0;
	glGetProgramiv(program, GL_LINK_STATUS, &ok);
	if (ok == GL_FALSE)
	{
		char log[1024] = {};
		glGetProgramInfoLog(program, sizeof(log), nullptr, log);
		outError = log;
		glDeleteProgram(program);
		return 0;
	}
	return program;
}

} // namespace eng::gl

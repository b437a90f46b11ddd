// The texture tinted red: a unit taking damage.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D CC_Texture0;
uniform int u_enableRed;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_color;
    gl_FragColor = u_enableRed == 1 ? vec4(c.r, c.g * 0.3, c.b * 0.3, c.a) : c;
}

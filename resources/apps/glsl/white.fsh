// The texture's shape in white: the flash of a hit.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D CC_Texture0;
uniform int u_enableWhite;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_color;
    gl_FragColor = u_enableWhite == 1 ? vec4(c.a, c.a, c.a, c.a) : c;
}

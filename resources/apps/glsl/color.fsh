// The texture multiplied by a colour: enemy skills.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D CC_Texture0;
uniform float u_fRed;
uniform float u_fGreen;
uniform float u_fBlue;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_color;
    gl_FragColor = vec4(c.r * u_fRed, c.g * u_fGreen, c.b * u_fBlue, c.a);
}

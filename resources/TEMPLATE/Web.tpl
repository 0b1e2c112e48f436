<!DOCTYPE html>
<html>
<head>
<meta charset="windows-1252">
<title>CAPTION();</title>
<style>
body { font-family: sans-serif; margin: 2em; }
h1 { font-size: 1.3em; }
table { border-collapse: collapse; border: 3px solid #000; }
td { width: 2.2em; height: 2.2em; text-align: center; font-size: 1.4em; border: 1px solid #888; }
tr:nth-child(3n) td { border-bottom: 3px solid #000; }
td:nth-child(3n) { border-right: 3px solid #000; }
.b1, .b3, .b5, .b7 { background: #eee; }
.made { font-size: 0.8em; color: #555; margin-top: 1em; }
@media print { body { margin: 0; } }
</style>
</head>
<body>
<h1>CAPTION();</h1>
<table>
<tr><td class="b0">R1C1;</td><td class="b0">R1C2;</td><td class="b0">R1C3;</td><td class="b1">R1C4;</td><td class="b1">R1C5;</td><td class="b1">R1C6;</td><td class="b2">R1C7;</td><td class="b2">R1C8;</td><td class="b2">R1C9;</td></tr>
<tr><td class="b0">R2C1;</td><td class="b0">R2C2;</td><td class="b0">R2C3;</td><td class="b1">R2C4;</td><td class="b1">R2C5;</td><td class="b1">R2C6;</td><td class="b2">R2C7;</td><td class="b2">R2C8;</td><td class="b2">R2C9;</td></tr>
<tr><td class="b0">R3C1;</td><td class="b0">R3C2;</td><td class="b0">R3C3;</td><td class="b1">R3C4;</td><td class="b1">R3C5;</td><td class="b1">R3C6;</td><td class="b2">R3C7;</td><td class="b2">R3C8;</td><td class="b2">R3C9;</td></tr>
<tr><td class="b3">R4C1;</td><td class="b3">R4C2;</td><td class="b3">R4C3;</td><td class="b4">R4C4;</td><td class="b4">R4C5;</td><td class="b4">R4C6;</td><td class="b5">R4C7;</td><td class="b5">R4C8;</td><td class="b5">R4C9;</td></tr>
<tr><td class="b3">R5C1;</td><td class="b3">R5C2;</td><td class="b3">R5C3;</td><td class="b4">R5C4;</td><td class="b4">R5C5;</td><td class="b4">R5C6;</td><td class="b5">R5C7;</td><td class="b5">R5C8;</td><td class="b5">R5C9;</td></tr>
<tr><td class="b3">R6C1;</td><td class="b3">R6C2;</td><td class="b3">R6C3;</td><td class="b4">R6C4;</td><td class="b4">R6C5;</td><td class="b4">R6C6;</td><td class="b5">R6C7;</td><td class="b5">R6C8;</td><td class="b5">R6C9;</td></tr>
<tr><td class="b6">R7C1;</td><td class="b6">R7C2;</td><td class="b6">R7C3;</td><td class="b7">R7C4;</td><td class="b7">R7C5;</td><td class="b7">R7C6;</td><td class="b8">R7C7;</td><td class="b8">R7C8;</td><td class="b8">R7C9;</td></tr>
<tr><td class="b6">R8C1;</td><td class="b6">R8C2;</td><td class="b6">R8C3;</td><td class="b7">R8C4;</td><td class="b7">R8C5;</td><td class="b7">R8C6;</td><td class="b8">R8C7;</td><td class="b8">R8C8;</td><td class="b8">R8C9;</td></tr>
<tr><td class="b6">R9C1;</td><td class="b6">R9C2;</td><td class="b6">R9C3;</td><td class="b7">R9C4;</td><td class="b7">R9C5;</td><td class="b7">R9C6;</td><td class="b8">R9C7;</td><td class="b8">R9C8;</td><td class="b8">R9C9;</td></tr>
</table>
<p class="made">DATE();</p>
</body>
</html>
